#include "installer/new_folder_dialog.h"

#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "platform/data_exchange.h"

namespace installer {

NewFolderDialog::NewFolderDialog() : Dialog(NewFolderDialogTemplate()) {}

void NewFolderDialog::DoDataExchange(platform::DataExchange& dx) { dx.Text(IDC_FOLDER_NAME, folderName); }

void NewFolderDialog::OnCancel() {
  folderName = kCancelMarker;
  Dialog::OnCancel();
}

}  // namespace installer
