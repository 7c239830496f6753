#include "common/desktop/QtColorDialog.h"

#include <QColorDialog>

QtColorDialog::QtColorDialog(QWidget* owner)
    : m_owner(owner) {}

std::optional<quint32> QtColorDialog::ChooseColor() {
    // The custom colours are not kept from one opening to the next.
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        QColorDialog::setCustomColor(i, Qt::black);
    }
    QColorDialog dialog(Qt::black, m_owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor color = dialog.selectedColor();
    return ToBgr(color.red(), color.green(), color.blue());
}
