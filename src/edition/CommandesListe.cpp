#include "edition/CommandesListe.h"

TAccesListe<TRubriqueMinutes> AccesRubriquesMinutes()
{
    return [](TToisage &doc) -> TListeObjets<TRubriqueMinutes> & { return doc.ListRubMin; };
}

TAccesListe<TRubriquePrestation> AccesRubriquesPrestations()
{
    return [](TToisage &doc) -> TListeObjets<TRubriquePrestation> & { return doc.ListRubPres; };
}

TAccesListe<TUnite> AccesUnites()
{
    return [](TToisage &doc) -> TListeObjets<TUnite> & { return doc.ListUnite; };
}

TAccesListe<TMinutes> AccesMinutes(int idxRub)
{
    return [idxRub](TToisage &doc) -> TListeObjets<TMinutes> & { return doc.ListRubMin.at(idxRub)->ListMinutes; };
}

TAccesListe<TPrestation> AccesPrestations(int idxRub)
{
    return [idxRub](TToisage &doc) -> TListeObjets<TPrestation> & {
        return doc.ListRubPres.at(idxRub)->ListPrestation;
    };
}

TAccesListe<TParametre> AccesParametres(int idxRub, int idxMin)
{
    return [idxRub, idxMin](TToisage &doc) -> TListeObjets<TParametre> & {
        return doc.ListRubMin.at(idxRub)->ListMinutes.at(idxMin)->ListParam;
    };
}

TAccesListe<TCalcul> AccesCalculs(int idxRub, int idxMin)
{
    return [idxRub, idxMin](TToisage &doc) -> TListeObjets<TCalcul> & {
        return doc.ListRubMin.at(idxRub)->ListMinutes.at(idxMin)->ListCalcul;
    };
}

std::unique_ptr<TMinutes> ClonerMinute(const TMinutes &minute)
{
    auto copie = std::make_unique<TMinutes>(minute.Texte, minute.Localisation, minute.Modele);
    for (const TParametre *p : minute.ListParam)
        copie->ListParam.Emplace(p->Nom, p->Code, p->Unite, p->Valeur);
    for (const TCalcul *c : minute.ListCalcul)
        copie->ListCalcul.Emplace(c->Nom, c->Formule, c->IdPrest, c->Obligatoire, c->Actif);
    return copie;
}

std::unique_ptr<TPrestation> ClonerPrestation(const TPrestation &prestation)
{
    auto copie = std::make_unique<TPrestation>(prestation.Id, prestation.Texte, prestation.Unite, prestation.PrixV,
                                               prestation.PrixR, Currency());
    copie->Qte = prestation.Qte;
    copie->ACompter = prestation.ACompter;
    for (const TDecompte *d : prestation.ListDecompte)
        copie->ListDecompte.Emplace(d->Localisation, d->Decompte, d->Qte);
    return copie;
}
