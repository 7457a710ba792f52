// Reading a printed PDF back with poppler's pdftotext and pdfinfo.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

// One word of `pdftotext -bbox`: its text and box in points from the top left of the page.
struct Word {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// A page as `pdftotext -bbox` reads it: the size of its sheet and its words, in points.
struct BoxedPage {
    double width = 0, height = 0;
    std::vector<Word> words;
};

inline BoxedPage PdfBoxes(const std::filesystem::path& pdf) {
    BoxedPage page;
    const std::string xml = CommandOutput("pdftotext -bbox '" + pdf.string() + "' -");
    std::smatch size;
    if (std::regex_search(xml, size, std::regex(R"re(<page width="([\d.]+)" height="([\d.]+)")re"))) {
        page.width = std::stod(size[1]);
        page.height = std::stod(size[2]);
    }
    static const std::regex word(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        page.words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return page;
}

// The first word that reads `text`; nullptr when there is none.
inline const Word* FindWord(const std::vector<Word>& words, const std::string& text) {
    for (const auto& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// Where a page's twips lie in the points of its words: a twip (x, y) stands at the point
// (ox + pt x, oy + pt y).
struct PageTwips {
    double pt = 0;  // points per twip
    double ox = 0, oy = 0;
};

// Found from the title block's two texts, "Ostravelin" at (titleX, 500) twips and "Project"
// 400 twips below it on every page; none when the page lacks either.
inline std::optional<PageTwips> TitleBlockTwips(const std::vector<Word>& words, double titleX) {
    const Word* title = FindWord(words, "Ostravelin");
    const Word* project = FindWord(words, "Project");
    if (!title || !project) return std::nullopt;
    PageTwips twips;
    twips.pt = (project->yMin - title->yMin) / 400;
    twips.ox = title->xMin - twips.pt * titleX;
    twips.oy = title->yMin - twips.pt * 500;
    return twips;
}

}  // namespace printtest
