// The button test's report as a PDF to share: the board, the date, the
// verdicts each with the trace of its contacts, what games see, the
// histogram of press lengths and the tables, in the user's language and on
// the paper of the user's country. Drawn with the window's own trace and
// histogram, so the page shows what the window shows; needs no dialog.
#pragma once

#include "config/button_test_state.h"

#include <QByteArray>

namespace kestro {

QByteArray reportPdf(const ButtonTest& test, const ReportSubject& subject);

} // namespace kestro
