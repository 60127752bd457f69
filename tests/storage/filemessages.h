#pragma once

#include <QString>

// The evaluation file's messages, as the user reads them.
inline const QString kNotOpened = QStringLiteral("No se ha podido abrir el archivo");
inline const QString kNotSaved = QStringLiteral("No se ha podido guardar la evaluación");
inline const QString kCreate = QStringLiteral("El archivo no existe. ¿Desea crearlo?");

inline QString notValid(int line)
{
    return QStringLiteral("El archivo no contiene una evaluación válida (línea %1)").arg(line);
}
