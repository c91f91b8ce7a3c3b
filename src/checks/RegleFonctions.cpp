// The range-check functions: declared with the first number field of their type, and only then.
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"

TConstats RegleFonctionsControle(const TItemList &script)
{
    TConstats c;
    auto ajoute = [&](const TValeurLigne &v, Textes::TTexte t) {
        c.push_back({TDocument::ScriptPHP, v.Item, v.Ligne, std::move(t.Defaut), std::move(t.Remede)});
    };
    for (const TFonctionControle &f : FonctionsControle(script)) {
        if (f.Appel && f.Declarations.empty())
            ajoute(*f.Appel, Textes::FonctionNonDeclaree(f.Nom));
        for (size_t i = 1; i < f.Declarations.size(); ++i)
            ajoute(f.Declarations[i], Textes::FonctionRedeclaree(f.Nom, f.Declarations[0].Item));
    }
    return c;
}
