/*
 * Opens a picture dialog without waiting for it and hands the chosen path to the caller through
 * post_. A dismissed dialog emits no fileSelected, so onChosen is then not called.
 */
#include "platform/desktop/PhotoChooser.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace platform::desktop {

PhotoChooser::PhotoChooser(Post post) : post_(std::move(post)) {}

PhotoChooser::~PhotoChooser() = default;

void PhotoChooser::choose(Source source, base::Callback<const std::string&> onChosen)
{
    if (!has(source))
        return;
    const auto pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Assigning here destroys an earlier dialog with its connection, so a repeated choose() drops
    // the first request.
    dialog_ = std::make_unique<QFileDialog>(nullptr, QString(), pictures, "*.png *.jpg *.jpeg");
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog_.get(), &QFileDialog::fileSelected, [this, onChosen](const QString& file) {
        post_([onChosen, path = file.toStdString()] { onChosen(path); });
    });
    dialog_->show();
}

}  // namespace platform::desktop
