// The program's icon: a small cube in three of its colours, painted rather than loaded.
#pragma once

#include <QPixmap>

// A square picture of `size` pixels, transparent around the cube.
QPixmap ProgramIconPixmap(int size);
