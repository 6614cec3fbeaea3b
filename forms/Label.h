#pragma once

#include "forms/Color.h"

#include <QLabel>

namespace forms {

// A standard label as windows lay them out: plain text that starts at the top edge and is
// aligned across only; sized to its text, it keeps its left edge; transparent, it shows
// its parent's drawing behind the text.
class Label : public QLabel {
    Q_OBJECT

public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

    Label(const QString& caption, QWidget* parent);

    void setCaption(const QString& caption);
    void setTextAlignment(Alignment alignment);
    void setAutoSize(bool on);
    void setTransparent(bool on);
    void setForeColor(Color colour);
    void setBackColor(Color colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    bool m_autoSize = false;
};

}  // namespace forms
