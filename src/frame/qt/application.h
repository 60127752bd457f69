#pragma once

class QApplication;

// Fonts the screens name, Qt's Spanish translations, and a program that ends only through its exit
// question.
void setUpApplication(QApplication &app);
