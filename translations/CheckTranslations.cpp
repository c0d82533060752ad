// Names every text of the sources that a language lacks or has unfinished:
//
//   fizzlebead_check_translations LUPDATE SOURCE... -ts TS...
//
// Each translation file is brought up to date with the sources in a copy, as
// scripts/update-translations.sh would do it (new texts come in unfinished,
// texts gone are dropped), and read. A text is named when the copy has it
// unfinished, has no translation for it or leaves one of its plural forms
// empty; it is "new" when the file did not hold it at all. Exits with 1 when
// any text is named, with 2 when the files cannot be read or updated.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

// A text as the sources give it to be translated.
struct TextKey {
    QString context;
    QString source;
    QString comment;
    bool operator<(const TextKey& other) const {
        return std::tie(context, source, comment) <
               std::tie(other.context, other.source, other.comment);
    }
};

struct Message {
    TextKey key;
    bool finished = false;
};

struct TranslationFile {
    QString language;
    std::vector<Message> messages;
};

// A message is finished when it is not marked otherwise and has every form
// of its translation filled in.
std::optional<TranslationFile> Read(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return std::nullopt;
    }
    TranslationFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool translated = false; // every form of the message's translation has text
    bool obsolete = false;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value("language").toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{{context, {}, {}}, true};
                translated = true;
                obsolete = false;
                plural = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.key.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.key.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value("type");
                message.finished = type.isEmpty();
                obsolete = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // A plural translation holds its forms; a plain one its text.
                bool forms = false;
                QString text;
                while (xml.readNext() != QXmlStreamReader::EndElement ||
                       xml.name() != QLatin1String("translation")) {
                    if (xml.hasError())
                        break;
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        forms = true;
                        translated = translated && !xml.readElementText().isEmpty();
                    } else if (xml.isCharacters()) {
                        text += xml.text();
                    }
                }
                if (!forms)
                    translated = !plural && !text.isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !obsolete) {
            message.finished = message.finished && translated;
            ts.messages.push_back(message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    if (ts.language.isEmpty())
        ts.language = QFileInfo(path).completeBaseName();
    return ts;
}

// The text as a developer finds it in the sources: its lines quoted as
// string literals, one under the other.
QString Quoted(const QString& text) {
    QString quoted;
    for (QString line : text.split('\n')) {
        line.replace('\\', QLatin1String("\\\\")).replace('"', QLatin1String("\\\""));
        quoted += QStringLiteral("    \"%1\"\n").arg(line);
    }
    return quoted;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const qsizetype split = args.indexOf(QStringLiteral("-ts"));
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (args.size() < 2 || split < 1 || split == args.size() - 1) {
        err << "usage: fizzlebead_check_translations LUPDATE SOURCE... -ts TS...\n";
        return 2;
    }
    const QString lupdate = args[0];
    const QStringList sources = args.mid(1, split - 1);
    const QStringList files = args.mid(split + 1);

    QTemporaryDir work;
    if (!work.isValid()) {
        err << "No folder for the copies: " << work.errorString() << "\n";
        return 2;
    }
    // For each text not finished: the languages that do not have it at all,
    // and those that have it unfinished.
    std::map<TextKey, std::pair<QStringList, QStringList>> missing;
    for (const QString& path : files) {
        QString error;
        const std::optional<TranslationFile> before = Read(path, error);
        if (!before) {
            err << error << "\n";
            return 2;
        }
        const QString copy = work.filePath(QFileInfo(path).fileName());
        QFile::remove(copy);
        if (!QFile::copy(path, copy)) {
            err << "Cannot copy " << path << " to " << copy << "\n";
            return 2;
        }
        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(lupdate, QStringList{"-silent", "-no-obsolete", "-locations", "none"} +
                                  sources + QStringList{"-ts", copy});
        if (!update.waitForFinished(-1) || update.exitStatus() != QProcess::NormalExit ||
            update.exitCode() != 0) {
            err << lupdate << " failed on " << path << ":\n"
                << update.errorString() << "\n"
                << QString::fromLocal8Bit(update.readAll()) << "\n";
            return 2;
        }
        const std::optional<TranslationFile> after = Read(copy, error);
        if (!after) {
            err << error << "\n";
            return 2;
        }
        std::set<TextKey> held;
        for (const Message& message : before->messages)
            held.insert(message.key);
        for (const Message& message : after->messages) {
            if (message.finished)
                continue;
            auto& [absent, unfinished] = missing[message.key];
            (held.count(message.key) ? unfinished : absent) << before->language;
        }
    }
    if (missing.empty())
        return 0;

    for (auto& [key, languages] : missing) {
        languages.first.sort();
        languages.second.sort();
        out << "In " << key.context;
        if (!key.comment.isEmpty())
            out << " (" << key.comment << ")";
        out << ", the text\n" << Quoted(key.source);
        if (!languages.first.isEmpty())
            out << "  is new, not translated in: " << languages.first.join(' ') << "\n";
        if (!languages.second.isEmpty())
            out << "  is unfinished in: " << languages.second.join(' ') << "\n";
    }
    out << missing.size() << (missing.size() == 1 ? " text lacks" : " texts lack")
        << " a finished translation. Run scripts/update-translations.sh, then translate what it "
           "marks unfinished in translations/*.ts.\n";
    return 1;
}
