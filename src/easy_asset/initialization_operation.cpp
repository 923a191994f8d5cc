#include "easy_asset/initialization_operation.h"

namespace Wallkeep::EasyAsset {

void InitializationOperation::DoUpdate() {
    if (_steps == ESteps::FindCacheFiles) {
        FindCacheFiles();
    }
    if (_steps == ESteps::VerifyCacheFiles) {
        VerifyCacheFiles();
    }
}

void InitializationOperation::FindCacheFiles() {
    if (!_find) {
        _find = _parts.Add(std::make_shared<Bundles::FindCacheFilesOperation>(_persistentManager));
        OperationScheduler::Instance().StartOperation(_find);
    }
    SetProgress(_find->GetProgress());
    if (_find->IsDone()) {
        _steps = ESteps::VerifyCacheFiles;
    }
}

void InitializationOperation::VerifyCacheFiles() {
    if (!_verify) {
        _verify = _parts.Add(std::make_shared<Bundles::VerifyCacheFilesOperation>(
            _persistentManager, _find->GetElements()));
        OperationScheduler::Instance().StartOperation(_verify);
    }
    SetProgress(_verify->GetProgress());
    if (_verify->IsDone()) {
        _steps = ESteps::Done;
        _verify->IsSuccess() ? Succeed() : Fail(_verify->GetError());
    }
}

} // namespace Wallkeep::EasyAsset
