#include "main/MainDefinition.h"

#include <QFont>
#include <initializer_list>
#include <utility>

namespace {

using Entry = std::pair<const char*, QVariant>;

// Keys are stored in lower case, colours as decimal numbers with red in the low byte.
forms::PropertyBag bag(std::initializer_list<Entry> entries) {
    forms::PropertyBag b;
    for (const auto& [key, value] : entries) b.WriteProperty(key, value);
    return b;
}

QVariant font(const char* family, double points, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The four buttons of the strip are shadow buttons without rings on black.
StoredControl stripButton(double left, double width, const char* caption, int fontColor) {
    return {left, -60, width, 270,
            bag({{"backcolor", 0},
                 {"bordersize", 0},
                 {"buttonstyle", 4},
                 {"caption", caption},
                 {"captionhighlight", true},
                 {"captionx", 0},
                 {"facecolor", 0},
                 {"font", font("Tahoma", 6.75, true)},
                 {"fontcolor", fontColor},
                 {"highlightcolor", 16777215},
                 {"shadowcolor", 0}})};
}

MainDefinition define() {
    MainDefinition d;
    d.gxlLogo = {0, 1140, 3585, 855,
                 bag({{"backcolor", 0},
                      {"bordereffect", 0},
                      {"caption", "Logo"},
                      {"captionalignx", 2},
                      {"captionaligny", 1},
                      {"font", font("Tahoma", 18)},
                      {"forecolor", 14737632},
                      {"gradient", true},
                      {"gradientbegincolor", 0},
                      {"gradientdirection", 1},
                      {"gradientendcolor", 255}})};
    d.lblTimerBig = {930, 720, 1845, 405,
                     bag({{"backcolor", 0},
                          {"bordereffect", 0},
                          {"caption", "0:15:00"},
                          {"captionalignx", 2},
                          {"captionaligny", 2},
                          {"font", font("Arial", 24, true)},
                          {"forecolor", 16777215}})};
    d.lblBgText = {0, 0, 3585, 630,
                   bag({{"bordereffect", 0},
                        {"caption", " Vandrelix Timer "},
                        {"font", font("Tahoma", 15.75)},
                        {"forecolor", 16711680},
                        {"gradient", true},
                        {"gradientbegincolor", 16711680},
                        {"gradientdirection", 1},
                        {"gradientendcolor", 0}})};
    d.bExit = stripButton(90, 465, "EXIT", 255);
    d.bGo = stripButton(660, 345, "GO!", 65280);
    d.bPause = stripButton(1140, 555, "PAUSE", 65535);
    d.bReset = stripButton(1830, 555, "RESET", 16776960);
    return d;
}

}  // namespace

const MainDefinition& StoredMain() {
    static const MainDefinition definition = define();
    return definition;
}
