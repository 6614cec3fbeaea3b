// gxLabel: properties, persistence, life cycle and methods.
#include "controls/label/gxLabel.h"

#include "controls/label/LabelAccessible.h"
#include "forms/MessageBox.h"
#include "forms/Png.h"
#include "forms/Rounding.h"

#include <QPixmap>

namespace {

// The hyperlink font.
constexpr auto HyperlinkFontName = "Arial";
// Applied with setPointSizeF in setHyperlink.
constexpr double HyperlinkFontSize = 9;
// 16711680 is 0xFF0000, which puts 255 in the third byte; SplitColor reads that byte as blue and
// the low byte as red.
constexpr forms::Color HyperlinkColor = 16711680;  // blue

}  // namespace

// The accessibility factory is installed before initialisation, and a static guard inside
// install() makes later constructions skip the registration; UserControl_Initialize then suspends
// painting.
gxLabel::gxLabel(QWidget* parent) : forms::CustomControl(parent, 2160, 1035) {
    controls::LabelAccessible::install();
    UserControl_Initialize();
}

gxLabel::~gxLabel() = default;

// --- Life cycle. ------------------------------------------------------------------------

void gxLabel::UserControl_Initialize() {
    // Cleared only by UserControl_Show, which paints straight afterwards.
    m_paintSuspended = true;
}

// With the empty bag, Hyperlink reads as false, so setHyperlink(false) runs, and that changes
// neither the font nor the colour.
void gxLabel::UserControl_InitProperties() {
    // Every property through its setter, each to its default: what reading an empty bag
    // gives, except that Hyperlink goes through its setter here.
    ApplyProperties(forms::PropertyBag(), true);
}

void gxLabel::UserControl_ReadProperties(const forms::PropertyBag& PropBag) {
    // Hyperlink is stored directly, so that a saved hyperlink label keeps its own font
    // and colour.
    ApplyProperties(PropBag, false);
}

// Each present value goes through its setter, so every property costs one repaint and one change
// notice. Order matters: Font and ForeColor are applied before Hyperlink, so setHyperlink(true)
// overrides them with the link styling. If Hyperlink came first, the later Font and ForeColor
// would undo that styling.
void gxLabel::ApplyProperties(const forms::PropertyBag& bag, bool hyperlinkBySetter) {
    // A value that cannot be converted to the property's kind leaves the property as it was.
    if (const auto v = bag.readFlag("Autosize", false)) setAutosize(*v);
    if (const auto v = bag.readColor("BackColor", DefaultBackColor)) setBackColor(*v);
    if (const auto v = bag.readInt32("BorderEffect", DefaultBorderEffect)) setBorderEffect(*v);
    if (const auto v = bag.readText("Caption", DefaultCaption())) setCaption(*v);
    if (const auto v = bag.readInt32("CaptionAlignX", 0)) setCaptionAlignX(*v);
    if (const auto v = bag.readInt32("CaptionAlignY", 0)) setCaptionAlignY(*v);
    if (const auto v = bag.readInt32("CaptionEffect", 0)) setCaptionEffect(*v);
    if (const auto v = bag.readFlag("Enabled", true)) setEnabled(*v);
    if (const auto v = bag.readFont("Font", AmbientFont())) setFont(*v);
    if (const auto v = bag.readColor("ForeColor", DefaultForecolor)) setForecolor(*v);
    if (const auto v = bag.readFlag("Gradient", false)) setGradient(*v);
    // The setter silently drops values above 16777215, so such a stored value leaves the field at
    // its previous value (0 on a fresh label).
    if (const auto v = bag.readColor("GradientBeginColor", DefaultGradientBeginColor))
        setGradientBeginColor(*v);
    if (const auto v = bag.readInt32("GradientDirection", 0)) setGradientDirection(*v);
    if (const auto v = bag.readColor("GradientEndColor", DefaultGradientEndColor))
        setGradientEndColor(*v);
    // Storing the field directly skips the font and colour override and also skips
    // Changed("Hyperlink"), so this property gets no repaint or notice of its own.
    if (const auto v = bag.readFlag("Hyperlink", false)) {
        if (hyperlinkBySetter)
            setHyperlink(*v);
        else
            m_hyperlink = *v;
    }
    if (const auto v = bag.readText("HyperlinkURL", QString())) setHyperlinkURL(*v);
    if (const auto v = bag.readPicture("Picture")) setPicture(*v);
    // The value is read as 16-bit before it widens to int32, so narrowing it again in
    // setPictureEffect cannot fail; the returned bool is ignored.
    if (const auto v = bag.readInt16("PictureEffect", 0)) setPictureEffect(*v);
    if (const auto v = bag.readFlag("TitleBar", false)) setTitleBar(*v);
    if (const auto v = bag.readColor("TitleBarColor", DefaultTitleBarColor)) setTitleBarColor(*v);
    if (const auto v = bag.readInt32("TitleBarEffect", 0)) setTitleBarEffect(*v);
    if (const auto v = bag.readInt16("TitleBarHeight", DefaultTitleBarHeight))
        setTitleBarHeight(*v);
}

// The keys and defaults mirror ApplyProperties, so a written bag reads back into the same state.
void gxLabel::UserControl_WriteProperties(forms::PropertyBag& PropBag) {
    PropBag.WriteProperty("Autosize", m_autosize, false);
    PropBag.writeColor("BackColor", surface().BackColor(), DefaultBackColor);
    PropBag.WriteProperty("BorderEffect", m_borderEffect, DefaultBorderEffect);
    PropBag.WriteProperty("Caption", m_caption, DefaultCaption());
    PropBag.WriteProperty("CaptionAlignX", m_captionAlignX, 0);
    PropBag.WriteProperty("CaptionAlignY", m_captionAlignY, 0);
    PropBag.WriteProperty("CaptionEffect", m_captionEffect, 0);
    // Enabled() tests WA_ForceDisabled, so a label inside a disabled container is still saved as
    // true.
    PropBag.WriteProperty("Enabled", Enabled(), true);
    PropBag.WriteProperty("Font", surface().Font(), AmbientFont());
    PropBag.writeColor("ForeColor", m_forecolor, DefaultForecolor);
    PropBag.WriteProperty("Gradient", m_gradient, false);
    PropBag.writeColor("GradientBeginColor", m_gradientBeginColor, DefaultGradientBeginColor);
    PropBag.WriteProperty("GradientDirection", m_gradientDirection, 0);
    PropBag.writeColor("GradientEndColor", m_gradientEndColor, DefaultGradientEndColor);
    PropBag.WriteProperty("Hyperlink", m_hyperlink, false);
    PropBag.WriteProperty("HyperlinkURL", m_hyperlinkURL, QString());
    PropBag.WriteProperty("Picture", m_picture, forms::Picture());
    // The 16-bit fields are widened to int for writing and read back with readInt16.
    PropBag.WriteProperty("PictureEffect", int(m_pictureEffect), 0);
    PropBag.WriteProperty("TitleBar", m_titleBar, false);
    PropBag.writeColor("TitleBarColor", m_titleBarColor, DefaultTitleBarColor);
    PropBag.WriteProperty("TitleBarEffect", m_titleBarEffect, 0);
    PropBag.WriteProperty("TitleBarHeight", int(m_titleBarHeight), int(DefaultTitleBarHeight));
}

void gxLabel::UserControl_Show() {
    // Painting is unsuspended first, so this first PaintLabel is the one the life cycle allows.
    m_paintSuspended = false;
    PaintLabel();
}

void gxLabel::UserControl_Resize() {
    PaintLabel();
}

// --- Properties. ------------------------------------------------------------------------

void gxLabel::Changed(const char* key) {
    // Repaints first, then notifies under the same key the bag uses, so a listener sees a label
    // that is already redrawn.
    PaintLabel();
    PropertyChanged(QString::fromLatin1(key));
}

void gxLabel::setAutosize(bool value) {
    m_autosize = value;  // kept and saved; nothing reads it
    Changed("Autosize");
}

forms::Color gxLabel::BackColor() const {
    return surface().BackColor();
}

void gxLabel::setBackColor(forms::Color value) {
    surface().setBackColor(value);
    Changed("BackColor");
}

void gxLabel::setBorderEffect(std::int32_t value) {
    m_borderEffect = value;
    Changed("BorderEffect");
}

void gxLabel::setCaption(const QString& value) {
    m_caption = value;
    Changed("Caption");
}

void gxLabel::setCaptionAlignX(std::int32_t value) {
    m_captionAlignX = value;
    Changed("CaptionAlignX");
}

void gxLabel::setCaptionAlignY(std::int32_t value) {
    m_captionAlignY = value;
    Changed("CaptionAlignY");
}

void gxLabel::setCaptionEffect(std::int32_t value) {
    m_captionEffect = value;
    Changed("CaptionEffect");
}

void gxLabel::setEnabled(bool value) {
    // QWidget::setEnabled sets or clears WA_ForceDisabled, which is what Enabled() reads.
    QWidget::setEnabled(value);
    Changed("Enabled");
}

// Returns a reference, which setHyperlink uses to change the font in place.
QFont& gxLabel::Font() {
    return surface().Font();
}

void gxLabel::setFont(const QFont& value) {
    surface().setFont(value);
    Changed("Font");
}

void gxLabel::setForecolor(forms::Color value) {
    m_forecolor = value;
    Changed("ForeColor");
}

void gxLabel::setGradient(bool value) {
    m_gradient = value;
    Changed("Gradient");
}

bool gxLabel::IsValidColor(forms::Color value) {
    // 16777215 is 0xFFFFFF, three 8-bit parts; 16777216 or any larger value fails.
    return value <= 16777215u;
}

void gxLabel::setGradientBeginColor(forms::Color value) {
    // A rejected value returns before Changed, so there is no repaint and no notification.
    if (!IsValidColor(value)) return;
    m_gradientBeginColor = value;
    Changed("GradientBeginColor");
}

void gxLabel::setGradientEndColor(forms::Color value) {
    if (!IsValidColor(value)) return;
    m_gradientEndColor = value;
    Changed("GradientEndColor");
}

void gxLabel::setGradientDirection(std::int32_t value) {
    m_gradientDirection = value;
    Changed("GradientDirection");
}

void gxLabel::setHyperlink(bool value) {
    m_hyperlink = value;
    // Switching to false keeps the link font and colour as they are.
    if (value) {
        // Editing the surface font in place emits no "Font" notice; the change shows at the
        // repaint from setForecolor and again from Changed("Hyperlink").
        QFont& font = Font();
        font.setFamily(QString::fromLatin1(HyperlinkFontName));
        font.setBold(false);
        font.setItalic(false);
        font.setPointSizeF(HyperlinkFontSize);
        font.setUnderline(true);
        setForecolor(HyperlinkColor);
    }
    Changed("Hyperlink");
}

void gxLabel::setHyperlinkURL(const QString& value) {
    m_hyperlinkURL = value;  // no repaint: the address is not drawn
    PropertyChanged(QStringLiteral("HyperlinkURL"));
}

void gxLabel::setPicture(const forms::Picture& value) {
    m_picture = value;
    Changed("Picture");
}

bool gxLabel::setPictureEffect(std::int32_t value) {
    // Empty when the value lies outside the 16-bit range, for example 40000, which is greater than
    // 32767.
    const auto narrowed = forms::toInt16(value);
    if (!narrowed) return false;  // the overflow error: nothing stored
    m_pictureEffect = *narrowed;
    Changed("PictureEffect");
    return true;
}

void gxLabel::setTitleBar(bool value) {
    m_titleBar = value;
    Changed("TitleBar");
}

void gxLabel::setTitleBarColor(forms::Color value) {
    m_titleBarColor = value;
    Changed("TitleBarColor");
}

void gxLabel::setTitleBarEffect(std::int32_t value) {
    m_titleBarEffect = value;
    Changed("TitleBarEffect");
}

void gxLabel::setTitleBarHeight(std::int16_t value) {
    // Stored unchecked, so a negative or zero height is kept as given.
    m_titleBarHeight = value;
    Changed("TitleBarHeight");
}

// --- Methods. ---------------------------------------------------------------------------

void gxLabel::Refresh() {
    PaintLabel();
}

void gxLabel::ShowAbout() {
    forms::ShowAboutBox(this, QStringLiteral("gxLabel"));
}

QCursor gxLabel::LinkCursor() {
    // Each call reads and decodes the PNG anew; UserControl_MouseMove caches the result in
    // m_linkIcon.
    return QCursor(QPixmap::fromImage(forms::readPng(QStringLiteral(":/cursors/hand.png"))), 12, 9);
}
