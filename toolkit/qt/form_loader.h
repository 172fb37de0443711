#pragma once

#include <QUiLoader>

// Builds a .ui into an already allocated root widget instead of a new one, and
// knows the toolkit's own control classes by name.
class TFormLoader : public QUiLoader {
  Q_OBJECT

 public:
  explicit TFormLoader(QWidget* root, QObject* parent = nullptr);

  QWidget* createWidget(const QString& className, QWidget* parent = nullptr,
                        const QString& name = QString()) override;

 private:
  QWidget* root_;
  bool rootGiven_ = false;
};
