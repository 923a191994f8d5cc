#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/process_state.h"
#include "common/core/logger.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "sample/app/view/battle_view.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Sample {

constexpr int SettleStateId = 200;

/// The whole text of one of the sample game's files.
inline std::string LoadSampleFile(std::string_view file) {
    return FolderConfigLoader(WALLKEEP_GAME_CONTENT).Load(file).value();
}

/// The sample game's files, with some texts replaced.
class EditedContent final : public IConfigLoader {
public:
    struct Edit {
        std::string File;
        std::string Old;
        std::string New;
        /// The file is not there at all.
        bool Deletes = false;
    };

    explicit EditedContent(std::vector<Edit> edits) : _edits(std::move(edits)) {}

    std::optional<std::string> Load(std::string_view file) override {
        std::optional<std::string> text = _folder.Load(file);
        for (const Edit& edit : _edits) {
            if (edit.File != file) {
                continue;
            }
            if (edit.Deletes) {
                return std::nullopt;
            }
            // Throws when the content no longer has the old text.
            text->replace(text->find(edit.Old), edit.Old.size(), edit.New);
        }
        return text;
    }

    std::optional<std::vector<std::string>> ListFiles(std::string_view folder) override {
        std::optional<std::vector<std::string>> files = _folder.ListFiles(folder);
        for (const Edit& edit : _edits) {
            if (edit.Deletes) {
                std::erase(*files, edit.File);
            }
        }
        return files;
    }

private:
    FolderConfigLoader _folder{WALLKEEP_GAME_CONTENT};
    std::vector<Edit> _edits;
};

class SimulatorTest : public ProcessTest {
protected:
    /// As in a new process, which checks what the views read with the rest of the content.
    Simulator& Start(int workers = 1, std::vector<EditedContent::Edit> edits = {}) {
        return StartOn(std::make_shared<EditedContent>(std::move(edits)), workers);
    }

    Simulator& StartOn(std::shared_ptr<IConfigLoader> content, int workers = 1) {
        StartContentOn(std::move(content));
        return _simulator.emplace(workers, &BattleView::CheckContent);
    }

    /// The host and the game's types started on the content, as in a new process, with no
    /// simulator.
    void StartContent(std::vector<EditedContent::Edit> edits = {}) {
        StartContentOn(std::make_shared<EditedContent>(std::move(edits)));
    }

    void StartContentOn(std::shared_ptr<IConfigLoader> content) {
        _simulator.reset();
        _logWatch = {};
        ResetProcessState();

        _logWatch = Logger::Instance().OnWriteLog.Subscribe(
            [this](Logger&, LogType type, const DateTime&, const std::string& line) {
                if (type == LogType::Error || type == LogType::Warning) {
                    Problems.push_back(line);
                }
            });
        StartHost(std::move(content));
        RegisterGameTypes();
    }

    void ExpectSettledCleanly(const RunSummary& run) {
        EXPECT_EQ(run.State, SettleStateId);
        EXPECT_EQ(run.Errors, 0);
        EXPECT_EQ(run.Warnings, 0);
        // Warnings are shown only when there are any.
        EXPECT_THAT(run.ToAccount(), testing::HasSubstr(" s, 0 errors, digest "));
        Application::DumpLeaks();
        EXPECT_THAT(Problems, testing::IsEmpty());
    }

    std::vector<std::string> Problems;

private:
    Subscription _logWatch;
    std::optional<Simulator> _simulator;
};

} // namespace Wallkeep::Sample
