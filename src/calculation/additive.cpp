#include "form5.h"

void Form5::Command4_Click() {}
