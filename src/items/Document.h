// Which of the two documents: the HTML page that holds the form, or the PHP script that receives it.
#pragma once

enum class TDocument { PageHTML, ScriptPHP };
