// The Manual and the Version History are written line by line for a wide
// page. In their text box they are shown flowing at the box's width: each
// paragraph's lines joined and broken again between words, continued lines
// keeping the indent they were written with, rules of hyphens as wide as the
// box and version headers shortened to fit.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <span>

namespace fizzlebead {

// A rule across the page as the texts are written: 68 hyphens, as wide as
// their widest line.
inline constexpr const char* HelpRule =
    "--------------------------------------------------------------------";

// The text, line by line, from its pieces in order. Each heading, paragraph
// and entry of a list is a piece translated on its own in `context`, so that a
// changed word asks again for its paragraph alone; rules, version headers and
// the empty lines between pieces read the same in every language.
QString JoinHelpText(const char* context, std::span<const char* const> pieces);

// How wide a line is drawn, in pixels.
using LineWidth = std::function<int(const QString&)>;

// The text as lines of at most `width`, with the same words in the same
// order. A single word wider than the box keeps a line of its own, whole.
QString FlowHelpText(const QString& stored, const LineWidth& measure, int width);

// Shows `stored` in the read-only box, flowed again whenever the box's width
// changes.
void ShowFlowingText(QPlainTextEdit& box, const QString& stored);

} // namespace fizzlebead
