#pragma once

#include <QDialog>

namespace qm::ui {

// The small window about the author that ends the hidden greeting.
class AuthorWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AuthorWindow(QWidget* parent = nullptr);
};

}  // namespace qm::ui
