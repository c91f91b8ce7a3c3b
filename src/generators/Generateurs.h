// The insert pages of the tab "Insérer", one generator each, and the numeric field rule of their width
// and rows fields: pure functions from the values read on a page to the items to insert.
#pragma once

#include "generators/ChampModerne.h"
#include "generators/ChampNumerique.h"
#include "generators/LectureForme.h"
#include "generators/PageCheckbox.h"
#include "generators/PageForm.h"
#include "generators/PageHtml.h"
#include "generators/PageRadio.h"
#include "generators/PageReponses.h"
#include "generators/PageSelect.h"
#include "generators/PageText.h"
#include "generators/PageTextarea.h"
#include "generators/PageUpload.h"
#include "generators/PiegeModerne.h"
#include "generators/SortePage.h"
