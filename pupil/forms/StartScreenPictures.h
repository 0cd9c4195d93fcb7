#pragma once

#include <QImage>

// The pictures of the start screen, drawn at run time so that the program needs no
// picture files.
namespace vnt::pupil {

// A small key: the way to the teacher program.
QImage TeacherKeyPicture();
// The emblem in front of the title: a round badge with the sign of a sum.
QImage TitleEmblemPicture();
// A school board with sums, beside the menu.
QImage BoardPicture();

} // namespace vnt::pupil
