// Brightness and contrast: the menu command opens the form over the work.
#include "imaging/qt/BrightnessForm.h"
#include "shell/TintrollaForm.h"

void TintrollaForm::BrightnessMenuItem_Click() {
    const Workspace& ws = workspace();
    // Only over a whole work: not while a picture loads or waits for the
    // poll to load it, as that load would replace the photo under the form.
    if (!ws.PictureLoaded || ws.LoadingPicture || RequestedPicturePath != CurrentPicturePath) return;
    BrightnessForm form(*this);
    platformLayer().execDialog(form);  // its own OK applies the adjustment
}
