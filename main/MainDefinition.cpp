#include "main/MainDefinition.h"

#include <QCoreApplication>

namespace {

using forms::storedBag;
using forms::StoredControl;
using forms::storedFont;

// The four buttons of the strip are shadow buttons without rings on black.
StoredControl stripButton(double left, double width, const QString& caption, int fontColor) {
    return {left, -60, width, 270,
            storedBag({{"backcolor", 0},
                       {"bordersize", 0},
                       {"buttonstyle", 4},
                       {"caption", caption},
                       {"captionhighlight", true},
                       {"captionx", 0},
                       {"facecolor", 0},
                       {"font", storedFont("Tahoma", 6.75, true)},
                       {"fontcolor", fontColor},
                       {"highlightcolor", 16777215},
                       {"shadowcolor", 0}})};
}

MainDefinition define() {
    MainDefinition d;
    d.gxlLogo = {0, 1140, 3585, 855,
                 storedBag({{"backcolor", 0},
                            {"bordereffect", 0},
                            {"caption", "Logo"},
                            {"captionalignx", 2},
                            {"captionaligny", 1},
                            {"font", storedFont("Tahoma", 18)},
                            {"forecolor", 14737632},
                            {"gradient", true},
                            {"gradientbegincolor", 0},
                            {"gradientdirection", 1},
                            {"gradientendcolor", 255}})};
    d.lblTimerBig = {930, 720, 1845, 405,
                     storedBag({{"backcolor", 0},
                                {"bordereffect", 0},
                                {"caption", "0:15:00"},
                                {"captionalignx", 2},
                                {"captionaligny", 2},
                                {"font", storedFont("Arial", 24, true)},
                                {"forecolor", 16777215}})};
    d.lblBgText = {0, 0, 3585, 630,
                   storedBag({{"bordereffect", 0},
                              {"caption", " Vandrelix Timer "},
                              {"font", storedFont("Tahoma", 15.75)},
                              {"forecolor", 16711680},
                              {"gradient", true},
                              {"gradientbegincolor", 16711680},
                              {"gradientdirection", 1},
                              {"gradientendcolor", 0}})};
    // The captions in the user's language: the definition is built as the window is first
    // made, after the translator is in place. The program's name above stays as it is.
    //: the strip's button that ends the program
    d.bExit = stripButton(90, 465, QCoreApplication::translate("Main", "EXIT"), 255);
    //: the strip's button that starts the countdown
    d.bGo = stripButton(660, 345, QCoreApplication::translate("Main", "GO!"), 65280);
    //: the strip's button that pauses the countdown
    d.bPause = stripButton(1140, 555, QCoreApplication::translate("Main", "PAUSE"), 65535);
    //: the strip's button that sets the countdown back to its start time
    d.bReset = stripButton(1830, 555, QCoreApplication::translate("Main", "RESET"), 16776960);
    return d;
}

}  // namespace

MainDefinition StoredMain() {
    return define();
}
