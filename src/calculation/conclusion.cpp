#include "form5.h"

void Form5::Command8_Click() {}
