#pragma once

#include <QString>

namespace settings {

// What clsINIFunctions::SaveFormProperties and GetFormProperties need of a top-level
// window, so the settings code stays free of widgets. Positions and sizes are in twips.
struct FormPlacement {
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    virtual ~FormPlacement() = default;

    virtual QString name() const = 0;
    virtual int windowState() const = 0;
    virtual void setWindowState(int state) = 0;  // only ever called with 0, 1 or 2

    virtual double left() const = 0;
    virtual double top() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;

    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
};

}  // namespace settings
