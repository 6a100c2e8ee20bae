// The short help that F1 opens: the program and its version, what it does,
// where its manual and README are, its licence and its homepage.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace kestro {

QString helpAboutText();
// The box, not yet shown.
QMessageBox* helpAbout(QWidget* window);

} // namespace kestro
