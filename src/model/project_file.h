// The project file (".Vor"): the model, the texts of the parameter boxes and the editor's
// grid, as a plain text file of fixed line groups. The writer and the reader mirror each
// other; the reader never looks at a label, only at the count of lines and fields.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "model/frame_model.h"

namespace model {

inline constexpr std::string_view DefaultProjectFileName = "Vorel1.Vor";
inline constexpr std::string_view ProjectFilePattern = "*.Vor";

// "Ostravelin - File: " and the name of the file last opened or written.
std::string WindowCaption(std::string_view fileName);

// The name that Save writes to: "Vorel1.Vor" when the current name is empty or "*.Vor".
std::string SaveFileName(std::string_view currentName);

// True when a name returned by a file dialog means that nothing was chosen.
bool IsNoFileName(std::string_view name);

// The name that Save As writes to: the chosen name, with ".Vor" added when its file name
// has no extension.
std::string WithProjectExtension(std::string_view chosenName);

// The texts of the boxes that the project file carries.
struct ProjectBoxes {
    std::string Text1 = "200";   // modulus of elasticity, t/cm2
    std::string Text10 = "25";   // minimum b, cm
    std::string Text11 = "40";   // minimum t, cm
    std::string Text5 = "0.15";  // minimum steel ratio, %
    std::string Text8 = "2.0";   // maximum steel ratio, %
    std::string Text2 = "4";     // cover of the tension steel, cm
    std::string Text3 = "4";     // cover of the compression steel, cm
    std::string Text4 = "2.5";   // side cover, cm
    std::string Text12 = "20";   // maximum stirrup spacing, cm
    std::string Text9 = "300";   // fc', kg/cm2
    int List9 = 2;               // steel grade index 0..3 (fy 2400, 2800, 3600, 4000)
};

// The editor's grid, m.
struct EditorGrid {
    double GridMaxX = 20;
    double GridMaxY = 20;
    double GridExtent = 20;
    double GridSpacingX = 1;
    double GridSpacingY = 1;
};

inline constexpr int SteelGrades = 4;

// Composes the file's text with `titleName` on the title line. As a save does, it first
// sets EModulus to the number in Text1 x 10000 and computes A, I and the own weight of every
// member from its section. Returns an empty string on success, else a message, with the
// model untouched, when a box holds no number.
[[nodiscard]] std::string ComposeProjectFile(FrameModel& model, const ProjectBoxes& boxes, const EditorGrid& grid,
                                             std::string_view titleName, std::string& content);

// Composes the file and writes it to `path` (the name is also the title line). An existing
// file of that name is replaced whole or left as it was. Returns an empty string on success,
// else a message.
[[nodiscard]] std::string WriteProjectFile(const std::string& path, FrameModel& model, const ProjectBoxes& boxes,
                                           const EditorGrid& grid);

// What a project file holds once read.
struct ProjectFileContents {
    std::unique_ptr<FrameModel> Model;  // the model as the file leaves it (see ReadProjectFile)
    // The ten parameter values of the boxes, in file order.
    double Text10 = 0, Text11 = 0, Text5 = 0, Text8 = 0;
    double Text2 = 0, Text3 = 0, Text4 = 0, Text12 = 0;
    double Text9 = 0;
    int List9 = 0;
    EditorGrid Grid;
    bool GridDefaulted = false;  // the stored grid held a value <= 0 and took the defaults
    std::string LastLabel;       // the last label read, which the view-mode text takes
    double ViewScale = 0;        // largest of 0 and every coordinate, / 4000 (m per twip)
    std::string Warning;         // a message to show although the file was read
};

// Reads the text of a project file into a copy of `current`: counts, joints (both copies),
// supports, the own-weight factor, members with A, I and own weight from b and t, the loads
// of load case 1 (cleared first, the stored own weight taken), joint forces, the parameters
// and the grid. EModulus holds the stored modulus in t/cm2. Nothing of `current` changes.
// Returns an empty string on success, else a message naming the line when the file cannot
// be used (`out` is then left as it was).
[[nodiscard]] std::string ReadProjectFile(std::string_view content, const FrameModel& current,
                                          ProjectFileContents& out);

// The values that Open derives once the file is read: WyTotal from the stored own weight,
// then A, I and the own weight afresh from b and t and the member geometry; DesignDone 0 and
// ModelFromFile 1.
void DeriveOpenedModel(FrameModel& model);

}  // namespace model
