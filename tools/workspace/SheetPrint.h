#pragma once

#include "ContactSheet.h"

#include <QString>

class QPrinter;
class TSetPictures;

// The contact sheet of the set in `folder` on the printer as the edition draws it, in paper's
// colours under the folder's path: three seeds a row and as many rows a page as fit, each
// cell with the findings the pictures know of.
void PrintContactSheet(QPrinter& printer, const TEditionPlaces& edition, const QString& folder,
                       const TSetPictures& pictures);
