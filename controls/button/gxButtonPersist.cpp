/*
 * Saves and restores a gxButton's properties through a forms::PropertyBag, one bag key per
 * property. Reading asks the bag for each key along with its default, and stores any value it gets
 * into a member field or onto the drawing surface. Writing hands the bag each current value with
 * the same default used on reading. The two methods must use identical key spellings, because a
 * key that does not match reads back only its default. Back colour, font and back picture live on
 * the surface rather than in fields, so both directions go through surface().
 */
#include "controls/button/gxButton.h"
#include "controls/button/gxButtonDefaults.h"

namespace Default = gxButtonDefaults;

// Values go straight into the fields: loading neither repaints nor couples ButtonStyle
// with BorderSize. A value that cannot be read leaves its property as it was.
void gxButton::UserControl_ReadProperties(const forms::PropertyBag& PropBag) {
    // BackColor has no member field; it is kept on the surface, and the write side reads it back
    // with surface().BackColor().
    if (const auto v = PropBag.readColor("BackColor", Default::BackColor))
        surface().setBackColor(*v);
    if (const auto v = PropBag.readInt32("ButtonStyle", Default::ButtonStyle)) m_buttonStyle = *v;
    if (const auto v = PropBag.readInt32("BorderSize", Default::BorderSize)) m_borderSize = *v;
    if (const auto v = PropBag.readText("Caption", Default::Caption())) m_caption = *v;
    if (const auto v = PropBag.readFlag("CaptionHighlight", Default::CaptionHighlight))
        m_captionHighlight = *v;
    if (const auto v = PropBag.readInt16("CaptionX", Default::CaptionX)) m_captionX = *v;
    if (const auto v = PropBag.readInt16("CaptionY", Default::CaptionY)) m_captionY = *v;
    // Pictures are read with no default argument; the write side compares them against an empty
    // forms::Picture().
    if (const auto v = PropBag.readPicture("DisabledIcon")) m_disabledIcon = *v;
    if (const auto v = PropBag.readFlag("Enabled", Default::Enabled)) m_enabled = *v;
    if (const auto v = PropBag.readPicture("EnabledIcon")) m_enabledIcon = *v;
    if (const auto v = PropBag.readColor("FaceColor", Default::FaceColor)) m_faceColor = *v;
    if (const auto v = PropBag.readColor("FontColor", Default::FontColor)) m_fontColor = *v;
    if (const auto v = PropBag.readColor("HighlightColor", Default::HighlightColor))
        m_highlightColor = *v;
    if (const auto v = PropBag.readInt16("IconX", Default::IconX)) m_iconX = *v;
    if (const auto v = PropBag.readInt16("IconY", Default::IconY)) m_iconY = *v;
    if (const auto v = PropBag.readColor("ShadowColor", Default::ShadowColor)) m_shadowColor = *v;
    // The font's default is the container's ambient font at load time, so an unsaved font follows
    // whatever the container currently offers.
    if (const auto v = PropBag.readFont("Font", AmbientFont())) surface().setFont(*v);
    if (const auto v = PropBag.readPicture("Picture")) surface().setBackPicture(*v);
}

void gxButton::UserControl_WriteProperties(forms::PropertyBag& PropBag) {
    PropBag.writeColor("BackColor", surface().BackColor(), Default::BackColor);
    // Colours go through writeColor and every other kind through WriteProperty; each key here must
    // match its counterpart in UserControl_ReadProperties exactly.
    PropBag.WriteProperty("ButtonStyle", m_buttonStyle, Default::ButtonStyle);
    PropBag.WriteProperty("BorderSize", m_borderSize, Default::BorderSize);
    PropBag.WriteProperty("Caption", m_caption, Default::Caption());
    PropBag.WriteProperty("CaptionHighlight", m_captionHighlight, Default::CaptionHighlight);
    PropBag.WriteProperty("CaptionX", m_captionX, Default::CaptionX);
    PropBag.WriteProperty("CaptionY", m_captionY, Default::CaptionY);
    PropBag.WriteProperty("DisabledIcon", m_disabledIcon, forms::Picture());
    PropBag.WriteProperty("Enabled", m_enabled, Default::Enabled);
    PropBag.WriteProperty("EnabledIcon", m_enabledIcon, forms::Picture());
    PropBag.writeColor("FaceColor", m_faceColor, Default::FaceColor);
    // Read from the surface with AmbientFont() as its default, mirroring the read of the same key.
    PropBag.WriteProperty("Font", surface().Font(), AmbientFont());
    PropBag.writeColor("FontColor", m_fontColor, Default::FontColor);
    PropBag.writeColor("HighlightColor", m_highlightColor, Default::HighlightColor);
    PropBag.WriteProperty("IconX", m_iconX, Default::IconX);
    PropBag.WriteProperty("IconY", m_iconY, Default::IconY);
    PropBag.WriteProperty("Picture", surface().BackPicture(), forms::Picture());
    PropBag.writeColor("ShadowColor", m_shadowColor, Default::ShadowColor);
}
