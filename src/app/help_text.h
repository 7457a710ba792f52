// The usage text that the Help command writes to "VorelHelp.txt" and shows in the viewer.
#pragma once

#include <string>
#include <vector>

namespace app {

inline constexpr const char* HelpFileName = "VorelHelp.txt";

// The 49 lines of the help file, without line ends.
const std::vector<std::string>& HelpTextLines();

// The whole file: every line ended by CR LF.
std::string HelpFileContent();

}  // namespace app
