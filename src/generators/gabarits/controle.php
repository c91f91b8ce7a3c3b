"{{nom}}" => array("question" => "{{question}}"{{regle}}),
