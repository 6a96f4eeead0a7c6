#pragma once

#include <QImage>
#include <QString>

class QWidget;

// A small picture of a photograph, upright: a JPEG decoded at a fraction of its size, any other
// format whole; null when it cannot be read.
QImage Thumbnail(const QString& path, int side);

// Qt's own file dialog for one photograph, with a preview of the file highlighted, read at the
// preview's size on a worker; the file chosen, or empty when the teacher cancels.
QString ChoosePhotograph(QWidget* parent, const QString& title);
