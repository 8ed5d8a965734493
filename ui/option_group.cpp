#include "ui/option_group.h"

#include <QAbstractButton>

void ShowOption(QButtonGroup& group, int id)
{
    if (QAbstractButton* option = group.button(id)) {
        option->setChecked(true);
        return;
    }
    // An exclusive group keeps one option checked; none is checked only while it is not.
    group.setExclusive(false);
    for (QAbstractButton* option : group.buttons())
        option->setChecked(false);
    group.setExclusive(true);
}
