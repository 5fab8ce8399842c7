#pragma once

#include <QObject>

/// The object that raised an event, as handlers receive it.
using TObject = QObject;
