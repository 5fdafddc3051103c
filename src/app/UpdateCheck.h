// Asks the update server which version is the newest. Without a server in the settings, nothing is asked.
#pragma once

enum class UpdateCheck { AtStart, OnRequest };

/// Offers the download when the server names another version; on request it also confirms that there is none.
/// When no notice can be had, the user sees nothing.
void checkForUpdate(UpdateCheck occasion);
