// Every message the status line and the help over the lamps can show, read
// from the texts lupdate collected from the sources: a message added later
// is checked without being listed here.
#pragma once

#include "config/user_text.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <vector>

namespace kestro::textcheck {

struct StatusMessages {
    // What stands on the status line: news, and a state's words taken as news.
    std::vector<UserText> news;
    // What the panel over the lamps says: the help while no board opens.
    std::vector<UserText> help;
    // The texts the messages point into.
    std::deque<QByteArray> storage;
};

// The messages of a .ts file's status contexts, each argument filled with a
// board's serial file name, as long as any the program puts there, and a
// count of 2.
StatusMessages readStatusMessages(const QString& tsFile);

} // namespace kestro::textcheck
