#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace qm::ui::test {

// Runs act on the modal dialog of type T as soon as it is open.
template <typename T>
void WhenModalOpens(std::function<void(T*)> act) {
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(dialog);
        } else {
            WhenModalOpens<T>(act);
        }
    });
}

}  // namespace qm::ui::test
