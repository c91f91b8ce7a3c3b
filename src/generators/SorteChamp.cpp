#include "generators/SorteChamp.h"

TStockage StockageDe(TSorteChamp s)
{
    switch (s) {
    case TSorteChamp::Cases: return TStockage::Cases;
    case TSorteChamp::Fichier: return TStockage::Fichier;
    case TSorteChamp::Piege: return TStockage::Aucun;
    case TSorteChamp::Texte:
    case TSorteChamp::Entier:
    case TSorteChamp::Reel:
    case TSorteChamp::Radio:
    case TSorteChamp::Liste:
    case TSorteChamp::Zone: break;
    }
    return TStockage::Texte;
}

std::string_view MotStockage(TStockage s)
{
    switch (s) {
    case TStockage::Cases: return "cases";
    case TStockage::Fichier: return "fichier";
    case TStockage::Aucun: return "";
    case TStockage::Texte: break;
    }
    return "texte";
}
