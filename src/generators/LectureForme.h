// How a script reads each answer with the shape its field sends: one text for a text, a number, a radio
// group, a list or a text area; a list of texts for a group of check boxes; a file for a file input. A
// post made by hand may send another shape (an array for a text, a text for a group of boxes): the
// script then adds an error row in French and counts the answer as rejected, where a plain read of
// $_POST would give PHP a warning or stop it on an error.
//
// The script declares the functions once, in its head (DeclarationsLecture), and each field reads its
// answer through one of them. A script of any kind can take them: they use nothing but $nbErr and
// $formData, which every script declares.
#pragma once

#include <string>
#include <string_view>

namespace Gabarit {

// The functions the script declares, each called as the lines below show.
inline constexpr std::string_view FonctionLecture = "brv_lit";  // $nom= brv_lit('nom', false, "Question");
inline constexpr std::string_view FonctionLibelle = "brv_libelle";  // brv_libelle($valeur, array(...))
inline constexpr std::string_view FonctionFichier =
    "brv_fichier";  // $nomori= brv_fichier('nom', "Question");
inline constexpr std::string_view MilieuLectureForme = "= brv_lit('";  // after "$nom"

}  // namespace Gabarit

// The declarations of the three functions, as lines of the script head.
std::string DeclarationsLecture();

// "$nom= brv_lit('nom', false, "designation");": the answer of the field `nom` into the variable of the
// same name; `liste` for a group of check boxes. The text is "" and the list empty when the field sent
// nothing, or sent another shape (then with the error row).
std::string LigneLectureForme(std::string_view nom, bool liste, std::string_view designation);

// brv_libelle(valeur, array("value" => "label", ...)): the label, as the page shows it, of a value that
// the respondent chose; `libelles` is the PHP array of the choices.
std::string AppelLibelle(std::string_view valeur, std::string_view libelles);

// "$nomori= brv_fichier('nom', "designation");": the name the file was sent under ("" when none was
// sent, or when the field sent another shape, with the error row), or the error code (an integer) of an
// upload that failed.
std::string LigneLectureFichier(std::string_view nom, std::string_view designation);
