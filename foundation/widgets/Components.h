#pragma once

#include <QColor>
#include <QObject>
#include <concepts>

class QTableWidget;

namespace vnt {

// The tag of a component: its Tag() where the class has one, else its "Tag" property
// (0 when it has none).
int ComponentTag(const QObject* component);
void SetComponentTag(QObject* component, int tag);

// The first component of the form (children at any depth, in creation order) that is a T
// or derives from it and carries the tag; nullptr when there is none.
template <class T> T* FindComponentByClassAndTag(const QObject* form, int tag) {
    if (!form)
        return nullptr;
    for (T* component : form->findChildren<T*>()) {
        if constexpr (requires(const T* t) {
                          { t->Tag() } -> std::convertible_to<int>;
                      }) {
            if (component->Tag() == tag)
                return component;
        } else if (ComponentTag(component) == tag) {
            return component;
        }
    }
    return nullptr;
}

// Fills the cell of column col in row 0 with the colour and takes the selection off the
// grid, so the colour shows.
void SetCellColor(QTableWidget* grid, int col, const QColor& color);

} // namespace vnt
