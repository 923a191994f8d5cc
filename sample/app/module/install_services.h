#pragma once

namespace Wallkeep::Sample {

/// Installs what the libraries expect of an application module and keep for the rest of the
/// process. The content then comes from the bundles that the launcher has downloaded.
void InstallServices();

} // namespace Wallkeep::Sample
