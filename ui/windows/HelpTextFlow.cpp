#include "HelpTextFlow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

namespace fizzlebead {

namespace {

int LeadingSpaces(const QString& line) {
    int count = 0;
    while (count < line.size() && line[count] == ' ')
        ++count;
    return count;
}

int LeadingHyphens(const QString& line) {
    int count = 0;
    while (count < line.size() && line[count] == '-')
        ++count;
    return count;
}

// A line that opens an entry of a list, after its indent: a step or option
// ("- "), a version's change ("[A] "), a numbered heading ("1. ").
const QRegularExpression EntryOpening(QStringLiteral("^ *(- |\\[[A-Z]\\] |\\d+\\. )"));

// How far the lines that continue a paragraph are indented, from its first
// line: a paragraph's own lines start at the margin, an entry's continue under
// its text, and a version's change by five spaces.
int ContinuationIndent(const QString& first) {
    const QRegularExpressionMatch match = EntryOpening.match(first);
    if (!match.hasMatch())
        return 0;
    const QString opening = match.captured(1);
    if (opening.startsWith('['))
        return LeadingSpaces(first) + 5;
    return LeadingSpaces(first) + static_cast<int>(opening.size());
}

bool IsHyphenLine(const QString& line) {
    return !line.isEmpty() && LeadingHyphens(line) > 0 && line.endsWith('-');
}

// A rule fills the box; a header ("---[ v1.03 ]---") keeps its middle and
// shortens its two runs of hyphens alike until it fits.
QString FitHyphenLine(const QString& line, const LineWidth& measure, int width) {
    const int lead = LeadingHyphens(line);
    if (lead == line.size()) {
        QString rule(1, '-');
        while (measure(rule + '-') <= width)
            rule += '-';
        return rule;
    }
    int trail = 0;
    while (line[line.size() - 1 - trail] == '-')
        ++trail;
    const QString middle = line.mid(lead, line.size() - lead - trail);
    int run = 1;
    auto header = [&](int length) { return QString(length, '-') + middle + QString(length, '-'); };
    while (measure(header(run + 1)) <= width)
        ++run;
    return header(run);
}

// Chinese and Japanese run their words together: a line may break between
// any two of their characters.
bool RunsTogether(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

// Marks that never begin a line, and marks that never end one.
bool ClosesText(QChar c) {
    return QStringLiteral("、。，．：；！？）」』】〉》・ー…").contains(c);
}
bool OpensText(QChar c) {
    return QStringLiteral("（「『【〈《").contains(c);
}

// A piece a line may break before, and whether a space separates it from
// the piece before it on the same line.
struct Piece {
    QString text;
    bool spaced = true;
};

// A paragraph's lines cut into pieces: words between spaces, and single
// characters of the languages that run their words together. A line's break
// counts as a space only between two words.
QList<Piece> Pieces(const QStringList& lines) {
    QList<Piece> pieces;
    QString opening; // opening marks, waiting for what they open
    bool openingSpaced = false;
    for (const QString& line : lines) {
        bool lineStart = true; // the indent is no space between pieces
        bool space = false;
        for (const QChar c : line) {
            if (c == QLatin1Char(' ')) {
                space = !lineStart;
                continue;
            }
            const bool together = RunsTogether(c);
            const bool afterTogether = !pieces.isEmpty() && RunsTogether(pieces.last().text.back());
            const bool spaced = lineStart ? !together && !afterTogether : space;
            if (together && OpensText(c)) {
                if (opening.isEmpty())
                    openingSpaced = spaced; // the space before the marks stays
                opening += c;
            } else if (together && ClosesText(c) && !pieces.isEmpty()) {
                pieces.last().text += c;
            } else if (!together && !spaced && !afterTogether && !pieces.isEmpty() &&
                       opening.isEmpty()) {
                pieces.last().text += c; // the word goes on
            } else {
                pieces.append(Piece{opening + c, opening.isEmpty() ? spaced : openingSpaced});
                opening.clear();
            }
            lineStart = false;
            space = false;
        }
    }
    if (!opening.isEmpty())
        pieces.append(Piece{opening, openingSpaced});
    return pieces;
}

// Breaks a paragraph's pieces into lines of at most `width` pixels: the
// first starts with `firstIndent`, the others with `indent`.
void BreakParagraph(const QList<Piece>& pieces, const QString& firstIndent, const QString& indent,
                    const LineWidth& measure, int width, QStringList& out) {
    QString line = firstIndent;
    bool empty = true;
    for (const Piece& piece : pieces) {
        const QString longer =
            empty ? line + piece.text : line + (piece.spaced ? " " : "") + piece.text;
        if (!empty && measure(longer) > width) {
            out << line;
            line = indent + piece.text;
        } else {
            line = longer;
        }
        empty = false;
    }
    out << line;
}

// Reflows its box's text when the box's inside changes width.
class FlowKeeper : public QObject {
public:
    FlowKeeper(QPlainTextEdit& box, QString stored)
        : QObject(&box), box_(box), viewport_(box.viewport()), stored_(std::move(stored)) {}

    void Flow() {
        const QFontMetrics metrics(box_.font());
        auto measure = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
        const int margin = static_cast<int>(box_.document()->documentMargin());
        const int width = box_.viewport()->width() - 2 * margin - box_.cursorWidth();
        if (width == width_)
            return;
        width_ = width;
        box_.setPlainText(FlowHelpText(stored_, measure, width));
    }

protected:
    // Compares addresses only: the box's children still send events while
    // the box is being destroyed, when it can no longer be asked anything.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((watched == viewport_ && event->type() == QEvent::Resize) ||
            (watched == &box_ && event->type() == QEvent::FontChange))
            Flow();
        return false;
    }

private:
    QPlainTextEdit& box_;
    const QObject* viewport_;
    QString stored_;
    int width_ = -1;
};

} // namespace

QString JoinHelpText(const char* context, std::span<const char* const> pieces) {
    QStringList lines;
    for (const char* piece : pieces) {
        const QString text = QString::fromUtf8(piece);
        lines << (text.isEmpty() || IsHyphenLine(text)
                      ? text
                      : QCoreApplication::translate(context, piece));
    }
    return lines.join('\n');
}

QString FlowHelpText(const QString& stored, const LineWidth& measure, int width) {
    const QStringList lines = stored.split('\n');
    QStringList out;
    for (int i = 0; i < lines.size();) {
        const QString& first = lines[i++];
        if (first.trimmed().isEmpty()) {
            out << QString();
            continue;
        }
        if (IsHyphenLine(first)) {
            out << FitHyphenLine(first, measure, width);
            continue;
        }
        // The paragraph goes on over the lines indented as its continuation
        // that open nothing of their own.
        const int indent = ContinuationIndent(first);
        QStringList paragraph = {first};
        while (i < lines.size() && !lines[i].trimmed().isEmpty() && !IsHyphenLine(lines[i]) &&
               LeadingSpaces(lines[i]) == indent && !EntryOpening.match(lines[i]).hasMatch()) {
            paragraph << lines[i++];
        }
        BreakParagraph(Pieces(paragraph), QString(LeadingSpaces(first), ' '), QString(indent, ' '),
                       measure, width, out);
    }
    return out.join('\n');
}

void ShowFlowingText(QPlainTextEdit& box, const QString& stored) {
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* keeper = new FlowKeeper(box, stored);
    box.installEventFilter(keeper);
    box.viewport()->installEventFilter(keeper);
    keeper->Flow();
}

} // namespace fizzlebead
