#include "console/PrefsDefinition.h"

#include "about/About.h"
#include "forms/PropertyBag.h"

#include <QCoreApplication>

namespace {

using forms::storedBag;
using forms::storedFont;

forms::StoredControl button(double left, const QString& caption, const char* icon) {
    return {left, 4440, 1065, 330,
            storedBag({{"buttonstyle", 1},
                       {"caption", caption},
                       {"captionx", 27},
                       {"enabledicon", forms::Picture(icon)},
                       {"font", storedFont("Tahoma", 8.25, true)},
                       {"highlightcolor", 16711680},
                       {"iconx", 4}})};
}

forms::StoredControl hyperlink(double left, double width, const QString& caption, const char* url) {
    return {left, 930, width, 195,
            storedBag({{"backcolor", 0},
                       {"bordereffect", 0},
                       {"caption", caption},
                       {"captionaligny", 2},
                       {"font", storedFont("Tahoma", 8.25, false, true)},
                       {"forecolor", 65535},
                       {"hyperlink", true},
                       {"hyperlinkurl", url}})};
}

// The captions are the console's texts, translated as the definition is made at each
// opening, once a translator is in place.
PrefsDefinition define() {
    PrefsDefinition d;
    d.cmdSave = button(3450, QCoreApplication::translate("Prefs", "&Save"), ":/icons/tick.png");
    d.gxLabel1 = {0, 0, 4635, 1215,
                  storedBag({{"bordereffect", 0},
                             {"caption", ""},
                             {"captionaligny", 2},
                             {"font", storedFont("Tahoma", 8.25, true)},
                             {"forecolor", 16777215},
                             {"gradient", true},
                             {"gradientbegincolor", 16711680},
                             {"gradientdirection", 1},
                             {"gradientendcolor", 0},
                             {"titlebarcolor", 8388608},
                             {"titlebarheight", 17}})};
    //: A link on the console's banner that opens the program's website.
    d.gxLabel3 = hyperlink(2490, 1215, QCoreApplication::translate("Prefs", "Visit My Website"),
                           about::WebsiteUrl);
    // A little wider than designed: the caption's face stands in for a narrower one.
    //: A link on the console's banner that writes an e-mail to the program's developers.
    d.gxLabel2 =
        hyperlink(840, 780, QCoreApplication::translate("Prefs", "E-mail Me"), about::EmailUrl);
    d.cmdCancel =
        button(2370, QCoreApplication::translate("Prefs", "&Cancel"), ":/icons/cross.png");
    return d;
}

}  // namespace

PrefsDefinition StoredPrefs() {
    return define();
}
