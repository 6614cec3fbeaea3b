#pragma once

#include <QByteArray>
#include <span>

// The page speaks the timer's language. Page.html marks each text a person reads, in English,
// [[like this]]; the server puts the translation in its place as it serves the page.
namespace web {

inline constexpr char MarkOpen[] = "[[";
inline constexpr char MarkClose[] = "]]";

// Every text the page marks, as it marks it: lupdate cannot read the page, so it finds them
// here, in the context "Page".
std::span<const char* const> pageTexts();

// The page with each marked text of the table in the timer's language: HTML-escaped in the
// HTML, escaped for a string literal in the script. Without a translation that is the page
// with its marks taken away.
QByteArray servedPage(const QByteArray& marked);

}  // namespace web
