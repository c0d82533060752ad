// Checks that a window's texts fit their controls.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace fizzlebead::testing {

// The text of a label, check box, button or list item does not reach beyond
// the control.
inline void ExpectNoTextCut(QWidget* window, const std::string& name) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), room.height())
                << name << " " << label->objectName().toStdString();
        } else {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
                << name << " " << label->objectName().toStdString();
            EXPECT_LE(metrics.height(), room.height())
                << name << " " << label->objectName().toStdString();
        }
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        EXPECT_LE(box->sizeHint().width(), box->width())
            << name << " " << box->objectName().toStdString();
    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
            << name << " " << button->objectName().toStdString();
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        // The room beside the arrow that the list shows its choice in.
        const int room = list->width() - 24;
        for (int item = 0; item < list->count(); ++item)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(item)), room)
                << name << " " << list->itemText(item).toStdString();
    }
}

} // namespace fizzlebead::testing
