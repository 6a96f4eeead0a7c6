#pragma once

#include "SetChange.h"

#include <QString>

class TSetModel;

// Makes a set the teacher's own: the own set's obr goes to the trash, or beside as a set of its
// own, and a copy of the set takes its place; the model then shows the own set. Taken back, the
// copy goes to the trash, the former own set comes back and the model shows `back` again (the
// set copied, or none).
class TOwnSetChange : public TSetChange {
public:
    TOwnSetChange(TSetModel& model, QString from, QString back, bool keepOld, const QString& text);

private:
    QString Make() override;
    QString TakeBack() override;
    bool PutOldBack();

    TSetModel& model_;
    QString from_, back_;
    bool keepOld_;
    QString oldInTrash_, kept_;
};
