/*
 * Holds the help text as a fixed list of lines and joins them into one string for the help file.
 * The list is the single source: the joined form is built from it on request, so a change to a
 * line shows up in both. The text itself depends on no input or program state.
 */
#include "app/help_text.h"

#include "core/textfile.h"

namespace app {

// The list is built on the first call and lives until the program ends, so the reference stays
// valid and later calls return the same vector.
const std::vector<std::string>& HelpTextLines() {
    // Each literal is one line of the file, and the comma after it matters: without it the
    // compiler joins two neighbouring literals into one line. A gap is written as a line holding
    // one space.
    static const std::vector<std::string> lines = {
        " ",
        "                Ostravelin Program Version 2.0.1",
        "                --------------------------------",
        " ",
        "Dear: User",
        " ",
        "Thank you for using Ostravelin Program.",
        " ",
        "The Program works with drawing files (DXF) that any CAD program",
        "opens, and shows them in a drawing window of its own.",
        " ",
        "Ostravelin Program reads the center lines (Members) of the frame or beam",
        "either from Ostravelin itself by click on ''Start from Velmisket'' Icon or",
        "from a DXF drawing file that you choose in a dialog, and then it does the rest.",
        "If you start from a drawing, draw the center lines of the frame in any CAD",
        "program, on a Layer named ''Frame'', save the drawing as a DXF file,",
        "then click on ''Start from AutoCad'' and choose the file in the dialog.",
        "The drawing window shows the drawing; the frame is taken from its lines.",
        " ",
        "You can save the frame data on a text file and open it again at any time.",
        "The output results are also saved in text files in the current directory.",
        " ",
        " ",
        "Ostravelin Program calculates and draws the Normal Force, Shearing",
        "Force, and Bending Moment Diagrams. It calculates the Deformation",
        "at Joints and draws the Deformation Shape. It also shows you the",
        "animation of the Deformation Shape of the Frame.",
        " ",
        "Ostravelin Program can draw the Bending Moment Diagram into the DXF",
        "drawing file in which you drew the input frame. Also, It designs the",
        "frame sections and determines the concrete dimensions and the required steel",
        "reinforcement.",
        " ",
        "If the user does not satisfy with the design results of the Program, at",
        "least, he will get an idea about the final design of the frame. ",
        " ",
        "I hope in the next version of Ostravelin program you can find many ",
        "things new and interesting.",
        " ",
        "More help: README.md, at the top of the program's source folder, beside scripts/run.",
        " ",
        "I will be very happy if I heard from you.",
        " ",
        "     Yours Sincerely, ",
        "     The Ostravelin developers",
        "     Structural analysis and reinforced-concrete design",
        "     Version 2.0.1",
        " ",
        " ",
    };
    return lines;
}

// Builds a new string on each call. Lines go through the writer in list order, which adds the line
// ends, so "Dear: User" takes 12 characters: 10 of text, then CR and LF.
std::string HelpFileContent() {
    core::TextWriter w;
    for (const auto& line : HelpTextLines()) w.Line(line);
    return w.content();
}

}  // namespace app
