#include "window/TForm1.h"
TForm1::TForm1(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Form1")); }
