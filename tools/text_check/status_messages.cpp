#include "status_messages.h"

#include <QFile>
#include <QXmlStreamReader>

namespace kestro::textcheck {

namespace {

// The contexts of the texts that reach the status line or the panel: the
// state and its news, what Load, Save and the file system say; and the help
// while no board opens, with the access hint and its fix.
bool newsContext(const QString& context) {
    return context == QLatin1String("Status") || context == QLatin1String("Load") ||
           context == QLatin1String("Save") || context == QLatin1String("Files");
}
bool helpContext(const QString& context) {
    return context == QLatin1String("Access") || context == QLatin1String("Board help");
}

// A file name the program proposes, longer than a serial or a setting's value.
constexpr const char* kFiller = "KD-0001.json";
constexpr int kCount = 2;

struct Message {
    QString context;
    QString source;
    QString comment;
    bool plural = false;
};

UserText filled(StatusMessages& into, const Message& message) {
    const auto keep = [&into](const QString& text) {
        into.storage.push_back(text.toUtf8());
        return into.storage.back().constData();
    };
    UserText text = UserText::marked(keep(message.context), keep(message.source),
                                     message.comment.isEmpty() ? nullptr : keep(message.comment));
    if (message.plural)
        text.n(kCount);
    for (int k = 1; k <= 9; ++k)
        if (message.source.contains(QLatin1Char('%') + QString::number(k)))
            text.arg(std::string(kFiller));
    return text;
}

} // namespace

StatusMessages readStatusMessages(const QString& tsFile) {
    StatusMessages found;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                if (newsContext(context))
                    found.news.push_back(filled(found, message));
                else if (helpContext(context))
                    found.help.push_back(filled(found, message));
            }
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText();
    }
    return found;
}

} // namespace kestro::textcheck
