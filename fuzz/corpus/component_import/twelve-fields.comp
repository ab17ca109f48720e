[[Description]]
Build up a comnponent by the following tables and forms:
Clients
Picker
Orders

[[Database Table]]
2;Clients;Clients;Clients;Database Table;{About Clients \}};public;automatic;;450;300;;
3;Client ID;Client_ID;Client ID;Integer;{};public;automatic;;450;300;;1;
4;Client Name;Client_Name;Client Name;Text;{};public;automatic;;450;300;;1;
5;Client Phone;Client_Phone;Client Phone;Text;{};public;automatic;;450;300;;1;

[[Dialog]]
8;Picker;Picker;Picker;Dialog;{About Picker \}};public;automatic;;450;300;;1;

[[CFormAndTransferSet & CFormSubMatterSet]]

[[Form]]
7;Orders;Orders;Orders;Form;{About Orders \}};public;automatic;;450;300;;1;

[[CFormAndTransferSet & CFormSubMatterSet]]
7;{Client Name:4};{Reset();

};{};{Clerk:3};{Orders of a client};1;40;12;3;-1;EditBox;0;1;0;0;{FALSE};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;
2;0;0;0;{};{};{};4;-1;EditBox;0;1;0;0;{FALSE};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;
2;0;0;0;{};{};{};5;-1;EditBox;0;1;0;0;{Client Name:4 = ""};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;
2;0;0;0;{};{};{};900;-1;Button;0;1;0;0;{FALSE};{FALSE};-1;{};{};{};{};1;1;{};{Clerk:3};{Pick:8;
Check:7;};8;{};0;0;0;0;;;0;;;
-1;0;0;0;{};{};{};901;-1;Button;0;1;0;0;{FALSE};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;
-1;0;0;0;{};{};{};
