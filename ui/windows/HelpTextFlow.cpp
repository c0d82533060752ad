#include "HelpTextFlow.h"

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

// Breaks a paragraph's words into lines of at most `width` pixels: the first
// starts with `firstIndent`, the others with `indent`.
void BreakParagraph(const QStringList& words, const QString& firstIndent, const QString& indent,
                    const LineWidth& measure, int width, QStringList& out) {
    QString line = firstIndent;
    bool empty = true;
    for (const QString& word : words) {
        const QString longer = empty ? line + word : line + ' ' + word;
        if (!empty && measure(longer) > width) {
            out << line;
            line = indent + word;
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
        QStringList words = first.split(' ', Qt::SkipEmptyParts);
        while (i < lines.size() && !lines[i].trimmed().isEmpty() && !IsHyphenLine(lines[i]) &&
               LeadingSpaces(lines[i]) == indent && !EntryOpening.match(lines[i]).hasMatch()) {
            words << lines[i++].split(' ', Qt::SkipEmptyParts);
        }
        BreakParagraph(words, QString(LeadingSpaces(first), ' '), QString(indent, ' '), measure,
                       width, out);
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
