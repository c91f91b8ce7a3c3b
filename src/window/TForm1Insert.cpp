// The insert pages: each handler reads the controls of its page, calls its generator, inserts the HTML
// items and redisplays the page, then inserts the PHP items and redisplays the script.
#include "items/Documents.h"
#include "window/TForm1.h"
#include "window/Utf8.h"
#include "window/Widgets.h"

#include <QRadioButton>

void TForm1::ButtonInsererHtmlClick() {}
void TForm1::ButtonInsereFormClick() {}
void TForm1::EdForm2Change() {}
void TForm1::EdForm3Change() {}
void TForm1::EdTextarea2Change() {}
void TForm1::ButtonInsereTextClick() {}
void TForm1::ButtonInsereCheckboxClick() {}
void TForm1::ButtonInsereRadioClick() {}
void TForm1::ButtonInsereSelectClick() {}
void TForm1::ButtonInsereTextareaClick() {}
void TForm1::ButtonInsereUploadClick() {}

// The bounds and the declaration box of the chosen type are enabled, those of the other type disabled;
// texts and ticks stay, to be used again when their type is chosen again.
static void activeBornes(TForm1 *f, bool entier, bool reel)
{
    f->EntierBorneGauche->setEnabled(entier);
    f->EntierBorneDroite->setEnabled(entier);
    f->CBDeclarerEntierEntre->setEnabled(entier);
    f->ReelBorneGauche->setEnabled(reel);
    f->ReelBorneDroite->setEnabled(reel);
    f->CBDeclarerReelEntre->setEnabled(reel);
}

void TForm1::RBStringChange()
{
    if (RBString->isChecked())
        activeBornes(this, false, false);
}

void TForm1::RBIntegerChange()
{
    if (RBInteger->isChecked())
        activeBornes(this, true, false);
}

void TForm1::RBFloatChange()
{
    if (RBFloat->isChecked())
        activeBornes(this, false, true);
}
