// Reading a printed PDF back with poppler's pdftotext and pdfinfo.
#pragma once

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

namespace printtest {

inline std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    ::pclose(p);
    return out;
}

// The text of the PDF as `pdftotext -layout` lays it out; the font's ligatures ("fi",
// "fl") come back as their letters.
inline std::string PdfText(const std::filesystem::path& pdf) {
    std::string text = CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
    for (const auto& [ligature, letters] :
         {std::pair<std::string, std::string>{"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
        for (std::size_t at; (at = text.find(ligature)) != std::string::npos;) text.replace(at, ligature.size(), letters);
    return text;
}

// The number of pages pdfinfo reports, -1 when it reports none.
inline int PdfPages(const std::filesystem::path& pdf) {
    std::smatch match;
    const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : -1;
}

}  // namespace printtest
