#include "app/help_text.h"

#include "core/textfile.h"

namespace app {

const std::vector<std::string>& HelpTextLines() {
    static const std::vector<std::string> lines = {
        " ",
        "                Ostravelin Program Version 2.0.1",
        "                --------------------------------",
        " ",
        "Dear: User",
        " ",
        "Thank you for using Ostravelin Program.",
        " ",
        "The Program was designed to be Autocad Program dependent because",
        "of the wide use of AutoCad Program by most of Engineers.",
        " ",
        "Ostravelin Program reads the center lines (Members) of the frame or beam",
        "either from Ostravelin itself by click on ''Start from Velmisket'' Icon or",
        "from the AutoCad 2000 or 2002 File which is active and then it does the rest.",
        "If you start from AutoCad 2000 or 2002 File open AutoCad Program first and within the",
        "active file draw the center lines of the frame  in a Layer named ''Frame'' and ",
        "then click on ''Start from AutoCad 2000'' Icon and you will find Ostravelin ",
        "Program very easy.",
        " ",
        "You can save the frame data on a text file and open it again at any time.",
        "The output results are also saved in text files on the directory of the program.",
        " ",
        " ",
        "Ostravelin Program calculates and draws the Normal Force, Shearing",
        "Force, and Bending Moment Diagrams. It calculates the Deformation",
        "at Joints and draws the Deformation Shape. It also shows you the",
        "animation of the Deformation Shape of the Frame.",
        " ",
        "Ostravelin Program can send the Bending Moment Diagram to the Active",
        "Autocad 2000 File in which you draw the input frame. Also, It designs the",
        "frame sections and determines the concrete dimensions and the required steel",
        "reinforcement.",
        " ",
        "If the user does not satisfy with the design results of the Program, at",
        "least, he will get an idea about the final design of the frame. ",
        " ",
        "I hope in the next version of Ostravelin program you can find many ",
        "things new and interesting.",
        " ",
        "A help document can be had as README.md in the folder of the program; print it to PDF to keep it.",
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

std::string HelpFileContent() {
    core::TextWriter w;
    for (const auto& line : HelpTextLines()) w.Line(line);
    return w.content();
}

}  // namespace app
